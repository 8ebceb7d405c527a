#pragma once

#include "text/textmatch.h"

#include <QList>
#include <QStringList>

#include <compare>

namespace Orivel {

// A place in a list of text runs (the editor's text nodes between
// elements): the run's index and an offset in it.
struct RunPosition
{
    qsizetype Run = 0;
    qsizetype Offset = 0;
    auto operator<=>(const RunPosition &) const = default;
};

struct RunHit
{
    qsizetype Run = 0;
    TextHit Hit;
    RunPosition Begin() const { return {Run, Hit.Start}; }
    RunPosition End() const { return {Run, Hit.Start + Hit.Length}; }
};

// Every hit in the runs, in order; none spans two runs.
QList<RunHit> FindInRuns(const QStringList &runs, const TextMatcher &matcher);

// The hit a find step goes to from a selection: forwards, the first that
// begins at or after the selection's end; backwards, the last that ends at
// or before its start; past the last (first) hit it starts over. -1 when
// there is no hit.
qsizetype NextRunHit(const QList<RunHit> &hits, RunPosition selectionStart, RunPosition selectionEnd,
                     bool backward);

// The hit the selection is exactly, or -1.
qsizetype SelectedRunHit(const QList<RunHit> &hits, RunPosition selectionStart, RunPosition selectionEnd);

} // namespace Orivel
