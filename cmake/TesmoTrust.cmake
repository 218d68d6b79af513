# The trust anchors are compiled into the program. A maker sets their own with
#   cmake --preset default -DTESMO_RELEASE_HOST=... -DTESMO_CATALOG_PUBLIC_KEY=... \
#         -DTESMO_SIGNING_CERTIFICATE=...
# The defaults are the maker's own values; their private halves are kept offline.
set(TESMO_RELEASE_HOST "tesmo.dev" CACHE STRING
    "Host name of the release site: catalog, release archives and the apps page")
set(TESMO_CATALOG_PUBLIC_KEY "Bg7dJ82CdihBS3LEdt+JqmeYEkZI2Vmk0lPDIFGKuAc=" CACHE STRING
    "Standard Base64 of the 32-byte Ed25519 public key that signs the catalog")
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

# 32 bytes are 43 Base64 characters and one "=". The last character before the padding
# carries 2 unused bits, which must be zero in the canonical form.
if(NOT TESMO_CATALOG_PUBLIC_KEY MATCHES "^[A-Za-z0-9+/]+[AEIMQUYcgkosw048]=$")
    message(FATAL_ERROR "TESMO_CATALOG_PUBLIC_KEY must be the 44-character Base64 of 32 bytes")
endif()
string(LENGTH "${TESMO_CATALOG_PUBLIC_KEY}" key_length)
if(NOT key_length EQUAL 44)
    message(FATAL_ERROR "TESMO_CATALOG_PUBLIC_KEY must be the 44-character Base64 of 32 bytes")
endif()

if(NOT TESMO_SIGNING_CERTIFICATE MATCHES "^[0-9A-F]+$")
    message(FATAL_ERROR "TESMO_SIGNING_CERTIFICATE must be 40 upper-case hexadecimal digits")
endif()
string(LENGTH "${TESMO_SIGNING_CERTIFICATE}" certificate_length)
if(NOT certificate_length EQUAL 40)
    message(FATAL_ERROR "TESMO_SIGNING_CERTIFICATE must be 40 upper-case hexadecimal digits")
endif()
