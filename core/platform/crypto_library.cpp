#include "platform/crypto_library.h"

namespace tesmo {

std::string memoryBIOBytes(BIO* bio) {
    // What BIO_get_mem_data expands to.
    char* data = nullptr;
    const long size = libcrypto().BIO_ctrl(bio, BIO_CTRL_INFO, 0, &data);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace tesmo
