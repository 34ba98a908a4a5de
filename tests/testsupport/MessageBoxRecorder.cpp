#include "testsupport/MessageBoxRecorder.h"

#include <utility>

MessageBoxRecorder::MessageBoxRecorder(std::vector<int> answers) : m_answers(std::move(answers))
{
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        m_messages.push_back(request);
        if (m_nextAnswer < m_answers.size())
            return m_answers[m_nextAnswer++];
        return DefaultMessageBoxAnswer(request.type);
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}

std::vector<std::string> MessageBoxRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& message : m_messages)
        texts.push_back(message.text);
    return texts;
}
