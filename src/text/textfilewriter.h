#pragma once

#include "text/fileresult.h"

#include <QFile>
#include <QString>
#include <QStringEncoder>

#include <optional>

namespace Orivel {

// Writes a large text file piece by piece in one encoding (see TextEncoding),
// so that a build never holds the whole file as one string. The pieces give
// the same bytes as EncodeText of their concatenation: the byte-order mark is
// written once, and a surrogate pair split between pieces stays whole. The
// file is written directly (a build's own output); a failed write removes it.
class TextFileWriter
{
public:
    TextFileWriter(const QString &fileName, int encoding);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // False with the reason in result() when the file cannot be created.
    bool open();
    void write(QStringView text);
    // Flushes and closes; the result names the file and the problem.
    FileResult finish();

private:
    void fail();

    QFile m_file;
    int m_encoding;
    std::optional<QStringEncoder> m_encoder; // UTF-8 and UTF-16; code pages are stateless
    QByteArray m_buffer;
    QString m_pending; // a high surrogate kept for the next piece (code pages)
    QString m_error;
};

} // namespace Orivel
