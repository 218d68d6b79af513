#include "view/png.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace tesmo {

namespace {

void appendBigEndian(QByteArray& out, std::uint32_t value) {
    const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                    static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A chunk is its length, its type, its data and the CRC-32 of type and data.
void appendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendBigEndian(out, libdeflate_crc32(0, out.constData() + start,
                                          static_cast<std::size_t>(out.size() - start)));
}

// The image data: each row is a filter byte (0, none) and the row's RGB bytes, the whole
// compressed as one zlib stream, at the fastest level of the deflate library that also
// unpacks the archives.
QByteArray compressedRows(const QImage& rgb32) {
    const auto rowBytes = static_cast<std::size_t>(rgb32.width()) * 3 + 1;
    QByteArray rows(static_cast<qsizetype>(rowBytes * static_cast<std::size_t>(rgb32.height())),
                    Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(rows.data());
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        *bytes++ = 0;
        for (int x = 0; x < rgb32.width(); ++x) {
            *bytes++ = static_cast<unsigned char>(qRed(pixels[x]));
            *bytes++ = static_cast<unsigned char>(qGreen(pixels[x]));
            *bytes++ = static_cast<unsigned char>(qBlue(pixels[x]));
        }
    }
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    if (!compressor) {
        return {};
    }
    const std::size_t bound =
        libdeflate_zlib_compress_bound(compressor.get(), static_cast<std::size_t>(rows.size()));
    // A chunk's length is at most 2^31 - 1.
    if (bound > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return {};
    }
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const std::size_t size =
        libdeflate_zlib_compress(compressor.get(), rows.constData(),
                                 static_cast<std::size_t>(rows.size()), out.data(), bound);
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // A grabbed widget already comes as RGB32.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const QByteArray rows = compressedRows(rgb);
    if (rows.isEmpty()) {
        return {};
    }

    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
    // Bit depth 8, colour type 2 (RGB), compression 0 (deflate), filter method 0, no interlace.
    header.append("\x08\x02\x00\x00\x00", 5);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", rows);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace tesmo
