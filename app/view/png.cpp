#include "view/png.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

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
    const auto* covered = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendBigEndian(out,
                    static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), covered,
                                                       static_cast<z_size_t>(out.size() - start))));
}

// The image data: each row is a filter byte (0, none) and the row's RGB bytes, the whole
// compressed as one zlib stream. The rows are taken from 0xffRRGGBB pixels one at a time,
// so no second image is made; Qt would convert a whole image on a pool of threads.
QByteArray compressedRows(const QImage& rgb32) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    const auto rowBytes = static_cast<uLong>(rgb32.width()) * 3;
    const uLong bound = deflateBound(&stream, (rowBytes + 1) * static_cast<uLong>(rgb32.height()));
    // A chunk's length is at most 2^31 - 1.
    if (bound > static_cast<uLong>(std::numeric_limits<std::int32_t>::max())) {
        deflateEnd(&stream);
        return {};
    }
    QByteArray out;
    out.resize(static_cast<qsizetype>(bound));
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());

    // The filter byte, then the row.
    std::vector<Bytef> row(rowBytes + 1, 0);
    bool failed = false;
    for (int y = 0; y < rgb32.height() && !failed; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        Bytef* bytes = row.data() + 1;
        for (int x = 0; x < rgb32.width(); ++x) {
            *bytes++ = static_cast<Bytef>(qRed(pixels[x]));
            *bytes++ = static_cast<Bytef>(qGreen(pixels[x]));
            *bytes++ = static_cast<Bytef>(qBlue(pixels[x]));
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        failed = deflate(&stream, Z_NO_FLUSH) != Z_OK;
    }
    failed = failed || deflate(&stream, Z_FINISH) != Z_STREAM_END;
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return failed ? QByteArray() : out;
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
