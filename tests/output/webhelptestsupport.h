/*
 * Reads whole output files back for checking, as raw bytes or decoded text.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    // A file that can't be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A written UTF-8 file without its byte-order mark.
inline QString readUtf8(const QString &fileName)
{
    QByteArray bytes = readBytes(fileName);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}
