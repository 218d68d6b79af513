# Read by cpack before it packages anything.
if(CPACK_TESMO_DEMO)
    message(FATAL_ERROR "A demo build (TESMO_DEMO=ON) is never packaged: build the release preset.")
endif()
