/*
 * Makes an Ed25519 key pair, writes the private key to a new file, then prints the public key in
 * base64.
 */
#include "commands.h"

#include "platform/base64.h"
#include "platform/ed25519.h"

#include <iostream>

namespace tesmo::tool {

int catalogKeygenCommand(Arguments& arguments) {
    const std::string out = arguments.requiredOption("--out");
    arguments.finish();
    const Ed25519PrivateKey key = Ed25519PrivateKey::generate();
    writeNewFile(out, key.pem(), 0600);
    std::cout << encodeBase64(key.publicKey()) << '\n';
    return 0;
}

} // namespace tesmo::tool
