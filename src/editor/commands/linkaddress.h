#pragma once

#include <QString>

namespace Orivel {

// Addresses of links and pictures in the page pageFile, and the project Urls
// they stand for. Addresses with a scheme or drive (":") are left alone.

// Whether a file lies in the project folder or below it.
bool IsInsideProject(const QString &file, const QString &rootDir);

// The project Url (relative to rootDir) that an address of the page names.
QString LinkToProjectUrl(const QString &address, const QString &pageFile, const QString &rootDir);
// The address, relative to the page, of a project Url.
QString ProjectUrlToLink(const QString &url, const QString &pageFile, const QString &rootDir);
// The address of a chosen file: relative to the page when the file lies in
// the project folder, else a file URL.
QString FileAddress(const QString &file, const QString &pageFile, const QString &rootDir);
// The file an address of the page names; empty for addresses with a scheme.
QString AddressToFile(const QString &address, const QString &pageFile);

} // namespace Orivel
