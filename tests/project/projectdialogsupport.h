#pragma once

// A copy of the sample project for the dialog tests, and small helpers to
// reach controls and read the saved project file.

#include "project/ovp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

template<typename T>
T *child(const QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}

inline void click(const QWidget &parent, const char *button)
{
    if (auto *found = child<QAbstractButton>(parent, button))
        found->click();
}

inline void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The value of key in section of a project file's text; "" when absent.
inline QString iniValue(const QString &text, const char *section, const char *key)
{
    bool inSection = false;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            inSection = line == u'[' + QLatin1String(section) + u']';
        else if (inSection && line.startsWith(QLatin1String(key) + u'='))
            return line.mid(int(qstrlen(key)) + 1);
    }
    return QString();
}

class SampleProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ORIVEL_SAMPLE_FOLDER),
                                                           dir.filePath(QStringLiteral("sample"))}),
                  0);
        ASSERT_TRUE(project.ReadFromIni(dir.filePath(QStringLiteral("sample/sample.ovp"))).ok());
        project.ProjectChanged = false;
    }

    // The shipped assets lie beside the test program.
    static QString programFolder() { return QCoreApplication::applicationDirPath(); }

    // The bytes the project would be saved as, leaving its state alone.
    QByteArray savedBytes()
    {
        const bool changed = project.ProjectChanged;
        const QString fileName = project.ProjectFilename;
        const bool isNew = project.IsNew;
        const QString copy = dir.filePath(QStringLiteral("bytes.ovp"));
        EXPECT_TRUE(project.SaveToIni(copy).ok());
        project.ProjectChanged = changed;
        project.ProjectFilename = fileName;
        project.IsNew = isNew;
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    Orivel::TOvp project;
};
