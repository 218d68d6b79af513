# The trust anchors are compiled into the program. A maker sets their own with
#   cmake --preset default -DTESMO_RELEASE_HOST=... -DTESMO_CATALOG_PUBLIC_KEY=... \
#         -DTESMO_SIGNING_CERTIFICATE=...
# The defaults are the maker's own values; their private halves are kept offline.
set(TESMO_RELEASE_HOST "tesmo.dev" CACHE STRING
    "Host name of the release site: catalog, release archives and the apps page")
set(TESMO_CATALOG_PUBLIC_KEY "Bg7dJ82CdihBS3LEdt+JqmeYEkZI2Vmk0lPDIFGKuAc=" CACHE STRING
    "Standard Base64 of each 32-byte Ed25519 public key trusted to sign the catalog: a list of one to four")
set(TESMO_SIGNING_CERTIFICATE "5D3B5FE67CA7755D0CE7B89B4AAE4BBFE0CA7ED6" CACHE STRING
    "SHA-1 of the code-signing leaf certificate, 40 upper-case hexadecimal digits")

# A host name: dot-separated labels of letters, digits and inner hyphens.
set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT TESMO_RELEASE_HOST MATCHES "^${label}(\\.${label})*$"
   OR TESMO_RELEASE_HOST MATCHES "[A-Z]")
    message(FATAL_ERROR "TESMO_RELEASE_HOST must be a lower-case host name: '${TESMO_RELEASE_HOST}'")
endif()
string(LENGTH "${TESMO_RELEASE_HOST}" host_length)
if(host_length GREATER 253)
    message(FATAL_ERROR "TESMO_RELEASE_HOST is longer than 253 characters")
endif()

# One to four catalog keys as a CMake list ("OLD;NEW"): a catalog is accepted when its
# signature verifies under any of them, which lets a maker move to a new signing key.
# 32 bytes are 43 Base64 characters and one "=". The last character before the padding
# carries 2 unused bits, which must be zero in the canonical form.
list(LENGTH TESMO_CATALOG_PUBLIC_KEY key_count)
if(key_count LESS 1 OR key_count GREATER 4)
    message(FATAL_ERROR "TESMO_CATALOG_PUBLIC_KEY must list one to four keys, not ${key_count}")
endif()
set(TESMO_CATALOG_PUBLIC_KEYS_QUOTED "")
set(seen_keys "")
foreach(key IN LISTS TESMO_CATALOG_PUBLIC_KEY)
    string(LENGTH "${key}" key_length)
    if(NOT key MATCHES "^[A-Za-z0-9+/]+[AEIMQUYcgkosw048]=$" OR NOT key_length EQUAL 44)
        message(FATAL_ERROR
            "Each TESMO_CATALOG_PUBLIC_KEY must be the 44-character Base64 of 32 bytes: '${key}'")
    endif()
    if(key IN_LIST seen_keys)
        message(FATAL_ERROR "TESMO_CATALOG_PUBLIC_KEY names a key twice: '${key}'")
    endif()
    list(APPEND seen_keys "${key}")
    if(TESMO_CATALOG_PUBLIC_KEYS_QUOTED)
        string(APPEND TESMO_CATALOG_PUBLIC_KEYS_QUOTED ", ")
    endif()
    string(APPEND TESMO_CATALOG_PUBLIC_KEYS_QUOTED "\"${key}\"")
endforeach()

if(NOT TESMO_SIGNING_CERTIFICATE MATCHES "^[0-9A-F]+$")
    message(FATAL_ERROR "TESMO_SIGNING_CERTIFICATE must be 40 upper-case hexadecimal digits")
endif()
string(LENGTH "${TESMO_SIGNING_CERTIFICATE}" certificate_length)
if(NOT certificate_length EQUAL 40)
    message(FATAL_ERROR "TESMO_SIGNING_CERTIFICATE must be 40 upper-case hexadecimal digits")
endif()
