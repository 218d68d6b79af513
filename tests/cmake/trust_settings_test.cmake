# The catalog keys a maker may configure: one to four canonical keys, none twice.
#   cmake -DTRUST_MODULE=.../TesmoTrust.cmake -P trust_settings_test.cmake
cmake_minimum_required(VERSION 3.25)

set(a "Bg7dJ82CdihBS3LEdt+JqmeYEkZI2Vmk0lPDIFGKuAc=")
set(b "HX/sjGtWLapQ+iz3Pc6oTtyyZTu0h2C04AcJrQMIMKo=")
set(c "uLT86gSEY8ts4aUqhA/zMDKz4uwQ2zIWR2G561unc1Q=")
set(d "Q9X2c3Ez7JHIoAgkn36qis51IzVSHNlaJldABHC7Gp8=")
set(e "1tPjYzj+Sxf0QhvjxfHmaHvPucuMCBNbstwVRUQ6eHY=")

set(failures 0)
# run(EXPECTED KEYS): EXPECTED is the generated list or "refused".
function(run expected keys)
    execute_process(COMMAND ${CMAKE_COMMAND} "-DTESMO_CATALOG_PUBLIC_KEY=${keys}"
                            -DTRUST_MODULE=${TRUST_MODULE}
                            -P ${CMAKE_CURRENT_LIST_DIR}/load_trust.cmake
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expected STREQUAL "refused")
        set(ok FALSE)
        if(NOT code EQUAL 0 AND err MATCHES "TESMO_CATALOG_PUBLIC_KEY")
            set(ok TRUE)
        endif()
    else()
        set(ok FALSE)
        if(code EQUAL 0 AND out MATCHES "-- keys: ([^\n]*)\n" AND CMAKE_MATCH_1 STREQUAL expected)
            set(ok TRUE)
        endif()
    endif()
    if(NOT ok)
        message(SEND_ERROR "'${keys}': expected ${expected}, got ${code}: ${out}${err}")
    endif()
endfunction()

run("\"${a}\"" "${a}")
run("\"${a}\", \"${b}\"" "${a};${b}")
run("\"${a}\", \"${b}\", \"${c}\", \"${d}\"" "${a};${b};${c};${d}")
run(refused "")
run(refused "${a};${b};${c};${d};${e}")
run(refused "${a};${a}")
run(refused "${a};")
run(refused "${a};Bg7dJ82CdihBS3LEdt+JqmeYEkZI2Vmk0lPDIFGKuAd=")
run(refused "${a};Bg7dJ82CdihBS3LEdt+JqmeYEkZI2Vmk0lPDIFGKuA=")
run(refused "${a},${b}")
