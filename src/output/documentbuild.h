#pragma once

#include <QString>

#include <optional>

namespace Orivel {

class TContents;
class TOvp;

// The Word (pdf false) or PDF (pdf true) step of the build command: turns
// the build's contents into a title list, has the project's pages distilled
// in memory for one document (read in place, never written) and the document
// written (a PDF or .doc through LibreOffice). Progress lines go to the
// contents' OnInfo, a run of lines that begin alike folded into its last
// one. The project's own files are never changed. False, with the reason,
// when no output was written.
bool BuildDocument(TContents &contents, TOvp &project, bool pdf, QString *failure);

// Folds progress texts for a line-by-line log: of consecutive texts whose
// first 10 characters agree (letter case ignored) only the last is passed on.
class ProgressLineFolder
{
public:
    template<typename Sink>
    void add(const QString &text, Sink &&sink)
    {
        if (m_pending && !sameStart(*m_pending, text))
            sink(*m_pending);
        m_pending = text;
    }
    template<typename Sink>
    void flush(Sink &&sink)
    {
        if (m_pending)
            sink(*m_pending);
        m_pending.reset();
    }

private:
    static bool sameStart(const QString &a, const QString &b)
    {
        return a.left(10).compare(b.left(10), Qt::CaseInsensitive) == 0;
    }
    std::optional<QString> m_pending;
};

} // namespace Orivel
