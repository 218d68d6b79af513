// Downloads one URL with the Downloader and nothing else, so that bench/download can
// compare the transfer itself with curl's.
//   fetch_file URL OUT LIMIT CA_FILE CONNECT_TO
#include "download/downloader.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: fetch_file URL OUT LIMIT CA_FILE CONNECT_TO\n";
        return 2;
    }
    tesmo::TransportConfig transport;
    transport.extraCAFile = argv[4];
    transport.connectTo = {argv[5]};
    try {
        tesmo::Downloader(transport).fetch(argv[1], argv[2], std::stoll(argv[3]), {}, {});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
