#pragma once

#include "project/inidocument.h"
#include "project/inilinewriter.h"

#include <variant>

namespace Orivel {

// A key of a settings section bound to a field of the settings object T.
template<typename T>
struct SettingKey
{
    const char *key;
    std::variant<QString T::*, int T::*, bool T::*> field;
};

// Reads the keys in the given order; a missing or malformed value yields the
// default that defaults holds for the field.
template<typename T, std::size_t N>
void ReadSettingKeys(const IniDocument &ini, const QString &section,
                     const SettingKey<T> (&keys)[N], const T &defaults, T &settings)
{
    for (const SettingKey<T> &entry : keys) {
        const QString key = QString::fromLatin1(entry.key);
        if (auto field = std::get_if<QString T::*>(&entry.field))
            settings.*(*field) = ini.readString(section, key, defaults.*(*field));
        else if (auto field = std::get_if<int T::*>(&entry.field))
            settings.*(*field) = ini.readInteger(section, key, defaults.*(*field));
        else if (auto field = std::get_if<bool T::*>(&entry.field))
            settings.*(*field) = ini.readBool(section, key, defaults.*(*field));
    }
}

template<typename T, std::size_t N>
void WriteSettingKeys(IniLineWriter &out, const SettingKey<T> (&keys)[N], const T &settings)
{
    for (const SettingKey<T> &entry : keys) {
        const QString key = QString::fromLatin1(entry.key);
        std::visit([&](auto field) { out.value(key, settings.*field); }, entry.field);
    }
}

} // namespace Orivel
