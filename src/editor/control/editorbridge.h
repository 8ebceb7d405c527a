#pragma once

#include <QObject>
#include <QString>

namespace Orivel {

// The page's way back to the widget: the in-page script reports changes of
// content and selection through this object.
class EditorBridge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void notify(const QString &kind) { emit notified(kind); }

signals:
    void notified(const QString &kind);
};

} // namespace Orivel
