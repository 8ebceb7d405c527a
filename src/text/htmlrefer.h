#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Orivel {

// Inserts item into a list kept in ascending order (letter case counts, as in
// file names here); false when the list already holds it.
bool InsertSortedUnique(QStringList &list, const QString &item);

// One file reference found in a text: the position of its first character and
// the position just after its last one, counted in characters from 1.
struct TReferPosition
{
    int First = 0;
    int After = 0;
    bool operator==(const TReferPosition &) const = default;
};

// Finds the local files an HTML text refers to without parsing the HTML: it
// looks for the extensions of FileExtensions() and walks back to the start of
// each file name. Folders are native, with a trailing "/"; names in the text
// may use "/" or "\".
class THTMLRefer
{
public:
    QString Source;  // the text being scanned
    QString Source2; // the same text, scanned by GetFiles
    QString LS;      // Source in lower case (same length), scanned by GetTemplate
    QString Path;    // base folder of the references, with a trailing "/"
    QList<TReferPosition> Positions; // references recorded by GetTemplate

    int count() const { return int(Positions.size()); }

    // Adds to List, a sorted list without repeats, the page itself and every
    // existing file it refers to, as normalised absolute paths; then drops
    // every entry of List, old or new, that is not an existing file.
    void GetFiles(const QString &FileName, QStringList &List);

    // Reads the file and cuts it with its own folder as base.
    void GetTemplate(const QString &FileName, QStringList &Temp);
    // Replaces Temp by the cut text: literal, reference, literal, ...,
    // literal; references, relative to Basepath and naming existing files,
    // sit at the odd indexes 1, 3, 5, ...
    void GetTemplate(const QString &Str, const QString &Basepath, QStringList &Temp);

    // GetTemplate's scanner: records in Positions each reference to an
    // existing file that ends with the extension.
    void ExtractFiles(const QString &extension);
    // GetFiles's scan: adds Path + name of each reference in Source2 to List,
    // keeping List sorted and without repeats. Names are not normalised and
    // not checked for existence here; names longer than a path can be (4096)
    // are skipped.
    void ExtractFiles(QStringList &List);
};

} // namespace Orivel
