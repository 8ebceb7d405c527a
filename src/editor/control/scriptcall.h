#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QWebEnginePage;

namespace Orivel {

// The time a synchronous call into the page may take before it counts as lost.
constexpr int DefaultScriptTimeoutMs = 10000;

// Runs a script in the application's script world and waits for its answer in
// a local event loop; nothing when the time ran out or the page went away.
std::optional<QVariant> RunScriptSync(QWebEnginePage *page, const QString &script,
                                      int timeoutMs = DefaultScriptTimeoutMs);

// A JavaScript literal (JSON) for a value.
QString ScriptLiteral(const QVariant &value);

} // namespace Orivel
