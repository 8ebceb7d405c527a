#pragma once

#include <QString>

namespace Orivel {

// Outcome of a file operation: success, or a message that names the file and
// the problem, ready to show to the user.
class [[nodiscard]] FileResult
{
public:
    static FileResult success() { return FileResult(); }
    static FileResult failure(QString message) { return FileResult(std::move(message)); }

    bool ok() const { return m_error.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

private:
    FileResult() = default;
    explicit FileResult(QString message) : m_error(std::move(message)) {}
    QString m_error;
};

} // namespace Orivel
