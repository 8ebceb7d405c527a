#pragma once

#include <QString>

namespace Orivel {

// The charset named after the first "charset=" (any case), in lower case;
// empty when the page names none.
QString GetHtmlCharset(const QString &html);

// Puts charset into the page's declaration: replaces the value after the first
// "charset=", or adds a Content-Type meta after "<head>" when there is none.
// Every "charset=" comes back in lower case.
QString SetHtmlCharset(const QString &html, const QString &charset);

} // namespace Orivel
