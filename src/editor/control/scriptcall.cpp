#include "editor/control/scriptcall.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>

namespace Orivel {

std::optional<QVariant> RunScriptSync(QWebEnginePage *page, const QString &script, int timeoutMs)
{
    if (!page)
        return std::nullopt;
    // The answer may arrive after we gave up; the shared state outlives us.
    struct Answer
    {
        bool done = false;
        QVariant value;
        QPointer<QEventLoop> loop;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    answer->loop = &loop;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer](const QVariant &v) {
        answer->done = true;
        answer->value = v;
        if (answer->loop)
            answer->loop->quit();
    });
    if (!answer->done) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    answer->loop = nullptr;
    if (!answer->done)
        return std::nullopt;
    return answer->value;
}

namespace {

// A string as a script literal, written directly: pages of megabytes pass
// through here on every load.
QString stringLiteral(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    QString literal;
    literal.reserve(text.size() + text.size() / 16 + 2);
    literal += u'"';
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        switch (code) {
        case u'"': literal += QLatin1StringView("\\\""); break;
        case u'\\': literal += QLatin1StringView("\\\\"); break;
        case u'\n': literal += QLatin1StringView("\\n"); break;
        case u'\r': literal += QLatin1StringView("\\r"); break;
        case u'\t': literal += QLatin1StringView("\\t"); break;
        default:
            // Control characters and the two separators that end a line in
            // a script are written as escapes.
            if (code < 0x20 || code == 0x2028 || code == 0x2029) {
                literal += QLatin1StringView("\\u");
                for (int shift = 12; shift >= 0; shift -= 4)
                    literal += QLatin1Char(hex[(code >> shift) & 0xF]);
            } else {
                literal += ch;
            }
        }
    }
    literal += u'"';
    return literal;
}

} // namespace

QString ScriptLiteral(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return stringLiteral(value.toString());
    // An array around the value makes any JSON value a valid document; the
    // brackets are cut off again.
    const QByteArray json =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace Orivel
