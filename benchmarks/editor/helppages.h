#pragma once

// The help pages the editor benchmarks load.

#include <QString>

// A help page as authors write them: headings, paragraphs with links and
// formatting, a picture now and then, a small table per section.
inline QString helpPage(qsizetype bytes)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<title>Long topic</title><link rel=\"stylesheet\" href=\"sample.css\">"
                                  "</head>\n<body>\n");
    for (int i = 0; page.size() < bytes; ++i) {
        if (i % 20 == 0) {
            page += QStringLiteral("<h2>Section %1</h2>\n<table border=\"1\"><tr><td rowspan=\"2\">Key</td>"
                                   "<td>Value</td></tr><tr><td>Other</td></tr></table>\n").arg(i / 20);
        }
        page += QStringLiteral("<p>Paragraph %1 explains a step of the work with <b>bold words</b>, "
                               "<a href=\"topic%1.htm\">a link to another topic</a> and enough ordinary "
                               "text to wrap over two lines of the editor.</p>\n").arg(i);
        if (i % 50 == 0)
            page += QStringLiteral("<p><img src=\"images/tip.png\" alt=\"\"> A tip.</p>\n");
    }
    return page + QStringLiteral("</body>\n</html>\n");
}
