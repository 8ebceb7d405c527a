#pragma once

#include <QString>

#include <functional>

namespace Orivel {

// A line of progress from a sender.
using TMessageEvent = std::function<void(const void *sender, const QString &info)>;

// Base of objects that report progress one line at a time.
class TThcObject
{
public:
    virtual ~TThcObject() = default;

    TMessageEvent OnInfo;

    // Passes a line on as this object's own, so that it can be installed as
    // another object's OnInfo.
    void ReadInfo(const void *sender, const QString &info);

    // Reports one line through OnInfo.
    void Info(const QString &line) const
    {
        if (OnInfo)
            OnInfo(this, line);
    }
};

} // namespace Orivel
