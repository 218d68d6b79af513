# Installs the daily check's user units, at install time, where the user's systemd finds
# them, with the service starting the program from the prefix's bin folder. The package
# (prefix /usr, staged by cpack below a _CPack_Packages folder) puts them in
# /usr/lib/systemd/user; any other prefix (~/.local, /usr/local) in share/systemd/user below
# it. Expects TESMO_UNIT_SOURCE, the folder of the unit files, and TESMO_UNIT_STAGE, a
# folder of the build to write the service into.
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    set(unit_folder "${CMAKE_INSTALL_PREFIX}/lib/systemd/user")
    set(TESMO_BINDIR "/usr/bin")
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(unit_folder "/usr/lib/systemd/user")
    set(TESMO_BINDIR "/usr/bin")
else()
    set(unit_folder "${CMAKE_INSTALL_PREFIX}/share/systemd/user")
    set(TESMO_BINDIR "${CMAKE_INSTALL_PREFIX}/bin")
endif()
configure_file("${TESMO_UNIT_SOURCE}/tesmo-apps-check.service.in"
               "${TESMO_UNIT_STAGE}/tesmo-apps-check.service" @ONLY)
file(INSTALL DESTINATION "${unit_folder}" TYPE FILE
     FILES "${TESMO_UNIT_STAGE}/tesmo-apps-check.service"
           "${TESMO_UNIT_SOURCE}/tesmo-apps-check.timer")
