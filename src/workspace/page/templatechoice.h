#pragma once

#include <QString>

namespace Orivel {

class TOvp;
class TopicNode;

// Why a topic cannot become the default topic or a template in use: it has
// no saved page. Empty when it can.
QString PagelessTopicRefusal(const TopicNode &node);

// "设置为默认主题": the topic's page opens first; false (with nothing changed)
// when the topic has no saved page.
bool SetDefaultTopic(TOvp &ovp, const TopicNode &node);

// Which outputs use a template page.
struct TemplateUse
{
    bool Chm = false;
    bool Web = false;
};
TemplateUse TemplateUseOf(const TOvp &ovp, const QString &url);
// Makes the template the one of the outputs checked, and releases it from
// the outputs unchecked that used it.
void ApplyTemplateUse(TOvp &ovp, const QString &url, const TemplateUse &use);
// "不使用任何模板": no output uses a template.
void UseNoTemplate(TOvp &ovp);

} // namespace Orivel
