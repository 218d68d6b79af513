# Loads the trust settings as a configure does and prints the keys the build would trust.
cmake_minimum_required(VERSION 3.25)
include(${TRUST_MODULE})
message(STATUS "keys: ${TESMO_CATALOG_PUBLIC_KEYS_QUOTED}")
