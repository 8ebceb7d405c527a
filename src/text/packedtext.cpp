#include "text/packedtext.h"

#include <zlib.h>

#include <cstring>

namespace Orivel {

namespace {

// One compressor and one decompressor per thread, reset between texts:
// setting a stream up costs more than packing a page.
class Streams
{
public:
    Streams()
    {
        m_deflateOk = deflateInit(&m_deflate, 1) == Z_OK;
        m_inflateOk = inflateInit(&m_inflate) == Z_OK;
    }
    ~Streams()
    {
        if (m_deflateOk)
            deflateEnd(&m_deflate);
        if (m_inflateOk)
            inflateEnd(&m_inflate);
    }
    Streams(const Streams &) = delete;
    Streams &operator=(const Streams &) = delete;

    // False when the bytes could not be compressed; out is then undefined.
    bool pack(const char *bytes, qsizetype size, QByteArray &out)
    {
        if (!m_deflateOk)
            return false;
        deflateReset(&m_deflate);
        out = QByteArray(qsizetype(deflateBound(&m_deflate, uLong(size))), Qt::Uninitialized);
        m_deflate.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes));
        m_deflate.avail_in = uInt(size);
        m_deflate.next_out = reinterpret_cast<Bytef *>(out.data());
        m_deflate.avail_out = uInt(out.size());
        if (deflate(&m_deflate, Z_FINISH) != Z_STREAM_END)
            return false;
        out.resize(qsizetype(m_deflate.total_out));
        out.squeeze();
        return true;
    }

    bool unpack(const QByteArray &packed, char *out, qsizetype size)
    {
        if (!m_inflateOk)
            return false;
        inflateReset(&m_inflate);
        m_inflate.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
        m_inflate.avail_in = uInt(packed.size());
        m_inflate.next_out = reinterpret_cast<Bytef *>(out);
        m_inflate.avail_out = uInt(size);
        return inflate(&m_inflate, Z_FINISH) == Z_STREAM_END && qsizetype(m_inflate.total_out) == size;
    }

private:
    z_stream m_deflate{};
    z_stream m_inflate{};
    bool m_deflateOk = false;
    bool m_inflateOk = false;
};

Streams &streams()
{
    thread_local Streams own;
    return own;
}

} // namespace

PackedText::PackedText(const QString &text)
    : m_size(text.size())
{
    // The UTF-16 units themselves: a lone surrogate survives, as it would not in UTF-8.
    if (text.isEmpty())
        return;
    const char *units = reinterpret_cast<const char *>(text.utf16());
    // Kept as they are when they cannot be compressed.
    m_stored = !streams().pack(units, text.size() * 2, m_data);
    if (m_stored)
        m_data = QByteArray(units, text.size() * 2);
}

QString PackedText::text() const
{
    if (m_size == 0)
        return QString();
    QString text(m_size, Qt::Uninitialized);
    if (m_stored) {
        std::memcpy(text.data(), m_data.constData(), size_t(m_size * 2));
        return text;
    }
    if (!streams().unpack(m_data, reinterpret_cast<char *>(text.data()), m_size * 2))
        return QString();
    return text;
}

} // namespace Orivel
