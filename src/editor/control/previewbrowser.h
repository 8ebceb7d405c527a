#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

namespace Orivel {

// The preview: shows a page given as text the way a browser shows it (its
// scripts run), reports its ready state and lets its links be rewritten.
class TPreviewBrowser : public QWebEngineView
{
    Q_OBJECT
public:
    // Ready states as documents report them.
    enum : int { ReadyUninitialized = 0, ReadyLoading = 1, ReadyInteractive = 3, ReadyComplete = 4 };

    explicit TPreviewBrowser(QWidget *parent = nullptr);

    // Starts showing the page with relative names resolved against the folder.
    void LoadDocument(const QString &html, const QString &baseFolder);
    int ReadyState();
    // Waits until the document is complete; false when the time ran out.
    bool WaitUntilComplete(int timeoutMs = 30000);

    // The links' addresses, resolved, in document order.
    QStringList Links();
    void SetLink(int index, const QString &href, const QString &target);
    // Every link's address at once, in document order.
    void SetLinks(const QStringList &hrefs, const QString &target);

signals:
    void documentComplete();

private:
    void writeLargePage();

    QString m_pendingLarge;
    bool m_loading = false;
    bool m_loaded = false;
};

} // namespace Orivel
