/*
 * Builds the table that ties help pages to context ids from the alias and map sections of a help
 * project. The project is read once, gathering alias rows and defines; header files named in the
 * map section are read after that. The two sets are then joined by alias name, ignoring case, and
 * the result replaces Context.
 */
#include "distill/chmdecompile.h"

#include "distill/casepaths.h"
#include "distill/hhpfile.h"

#include <QFileInfo>
#include <QHash>

namespace Orivel {

namespace {

bool startsWithWord(const QString &line, QLatin1StringView word)
{
    return line.startsWith(word, Qt::CaseInsensitive);
}

// "#include alias.h" names a file relative to the project; quotes or angle
// brackets around the name are dropped.
QString includedFile(const QString &folder, const QString &line, qsizetype directiveLength)
{
    QString name = line.mid(directiveLength).trimmed();
    if (name.size() >= 2
        && ((name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
            || (name.startsWith(QLatin1Char('<')) && name.endsWith(QLatin1Char('>')))))
        name = name.mid(1, name.size() - 2).trimmed();
    const QString found = FindPathIgnoringCase(folder, name);
    // When nothing matches on disk, the plain joined path is returned, so the reader still gets a
    // name to try.
    return found.isEmpty() ? folder + name : found;
}

// Cuts the row at the first semicolon, which starts a comment, and drops rows with nothing left:
// "IDH_A=a.htm ; start" keeps "IDH_A=a.htm ".
void addAliasRow(QStringList &aliases, const QString &line)
{
    QString row = line.trimmed();
    const qsizetype semicolon = row.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        row = row.left(semicolon);
    if (!row.trimmed().isEmpty())
        aliases.append(row);
}

// A define row "IDH_A 10" (blanks or tabs between) as name and number.
void splitDefine(const QString &row, QString &name, QString &number)
{
    qsizetype space = 0;
    while (space < row.size() && !row.at(space).isSpace())
        ++space;
    name = row.left(space).trimmed();
    number = row.mid(space).trimmed();
}

// A row without "=" is all name and has an empty page.
void splitAlias(const QString &row, QString &name, QString &page)
{
    const qsizetype equals = row.indexOf(QLatin1Char('='));
    name = (equals < 0 ? row : row.left(equals)).trimmed();
    page = equals < 0 ? QString() : row.mid(equals + 1).trimmed();
}

} // namespace

void TCHMDecompile::ReadAliasMap(const QString &hhpFile)
{
    const QString folder = QFileInfo(hhpFile).absolutePath() + QLatin1Char('/');
    QStringList aliases;
    QStringList defines;
    QStringList mapFiles;
    bool inMap = false;
    bool inAlias = false;
    for (const QString &raw : ReadTextLines(hhpFile)) {
        const QString line = raw.trimmed();
        // The section tests run before the header tests at the end of the loop. So "[ALIAS]"
        // closes the map section and opens the alias section in the same pass, and no header is
        // taken for a row.
        if (inMap) {
            if (startsWithWord(line, QLatin1StringView("#include")))
                mapFiles.append(includedFile(folder, line, 8));
            else if (startsWithWord(line, QLatin1StringView("#define")))
                defines.append(line.mid(7).trimmed());
            else if (line.startsWith(QLatin1Char('[')))
                inMap = false;
        }
        if (inAlias) {
            if (startsWithWord(line, QLatin1StringView("#include"))) {
                // Each line of an included file counts as an alias row; section headers are not
                // looked for there.
                for (const QString &aliasLine : ReadTextLines(includedFile(folder, line, 8)))
                    addAliasRow(aliases, aliasLine);
            } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('['))) {
                addAliasRow(aliases, line);
            } else if (line.startsWith(QLatin1Char('['))) {
                inAlias = false;
            }
        }
        if (line.compare(QLatin1String("[MAP]"), Qt::CaseInsensitive) == 0)
            inMap = true;
        else if (line.compare(QLatin1String("[ALIAS]"), Qt::CaseInsensitive) == 0)
            inAlias = true;
    }
    // Only defines are taken from the header files, and they follow those of the project itself.
    for (const QString &mapFile : std::as_const(mapFiles)) {
        for (const QString &raw : ReadTextLines(mapFile)) {
            const QString line = raw.trimmed();
            if (startsWithWord(line, QLatin1StringView("#define")))
                defines.append(line.mid(7).trimmed());
        }
    }

    Context.clear();
    QString name;
    QString page;
    // Without defines there are no numbers, so the alias name stands as the id: "IDH_A=a.htm"
    // gives "a.htm:IDH_A".
    if (defines.isEmpty()) {
        for (const QString &alias : std::as_const(aliases)) {
            splitAlias(alias, name, page);
            Context.append(page + QLatin1Char(':') + name);
        }
        return;
    }
    QHash<QString, QString> pageOfAlias;
    for (const QString &alias : std::as_const(aliases)) {
        splitAlias(alias, name, page);
        // The first row for a name wins; later duplicates are ignored.
        if (!pageOfAlias.contains(name.toLower()))
            pageOfAlias.insert(name.toLower(), page);
    }
    QString number;
    for (const QString &define : std::as_const(defines)) {
        splitDefine(define, name, number);
        // "IDH_A=a.htm" with "#define IDH_A 10" gives "a.htm:10". A define without an alias still
        // gets a row, with an empty page, while an alias without a define gets none.
        Context.append(pageOfAlias.value(name.toLower()) + QLatin1Char(':') + number);
    }
}

} // namespace Orivel
