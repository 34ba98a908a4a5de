// Records every message shown while it lives and answers each with the next
// of the given answers, then with the default answer.
#pragma once

#include "framework/MessageBox.h"

#include <cstddef>
#include <string>
#include <vector>

class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(std::vector<int> answers = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRequest>& Messages() const { return m_messages; }
    std::vector<std::string> Texts() const;

private:
    std::vector<MessageBoxRequest> m_messages;
    std::vector<int> m_answers;
    size_t m_nextAnswer = 0;
    MessageBoxHandler m_previous;
};
