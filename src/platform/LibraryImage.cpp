/*
 * Reads the whole file into memory within a byte limit, then checks the format and the stated size
 * before decoding. A file that cannot be read gives empty bytes, which have no format and so end
 * as a null image.
 */
#include "platform/LibraryImage.h"

#include "framework/Exception.h"
#include "framework/File.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace {

// No picture within the largest size takes more than four bytes a pixel
// stored, whatever its format, plus its headers.
constexpr qint64 kHeaderAllowance = 64 * 1024;

qint64 LargestFileBytes(QSize largest)
{
    // Widened before multiplying, so that the product is not computed in int. A largest size of
    // 100 by 50 allows 20000 + 65536 = 85536 bytes.
    return qint64{largest.width()} * largest.height() * 4 + kHeaderAllowance;
}

QByteArray ReadWholeFile(const std::string& path, qint64 largestBytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return {};
    try {
        const uint64_t length = file.GetLength();
        if (length > static_cast<uint64_t>(largestBytes))
            return {};
        QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
        // Cut to what was really read, so a short read leaves no uninitialised tail.
        bytes.resize(static_cast<qsizetype>(file.Read(bytes.data(), static_cast<size_t>(length))));
        return bytes;
    } catch (const CException&) {
        return {};
    }
}

} // namespace

QImage CLibraryImage::Read(const std::string& path, QSize largest)
{
    QByteArray bytes = ReadWholeFile(path, LargestFileBytes(largest));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "png")
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height())
        return {};
    return reader.read();
}
