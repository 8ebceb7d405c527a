#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Orivel {

// Paragraph styles made from a project's style sheets: the rules for a
// class on a block element ("p.note", ".warning") and for code blocks
// ("pre") give their colours, borders, background, text size and weight to
// a paragraph style of the document, so that notes, tips, warnings and code
// look in print as they do on screen. Only the looks a paragraph style can
// carry are taken; rules with none of them make no style.
class ClassStyles
{
public:
    // Adds the rules of a style sheet; a later rule wins over an earlier one.
    void AddStyleSheet(const QString &css);

    // The style id for a block element with these classes, the first class
    // that has a look; empty when none has. The style is then written.
    QString StyleFor(const QString &tagName, const QString &classAttribute);

    // The w:style elements of the styles handed out.
    QString StylesXml() const;

private:
    QHash<QString, QString> declarations(const QString &tagName, const QString &className) const;
    QString styleXml(const QString &id, const QString &name, const QHash<QString, QString> &css) const;

    QHash<QString, QHash<QString, QString>> m_rules; // "p.note", ".note", "pre" -> declarations
    QStringList m_used;                              // "tag.class", in the order handed out
    QHash<QString, QString> m_ids;                   // "tag.class" -> style id
};

} // namespace Orivel
