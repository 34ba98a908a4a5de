// For tests: takes the place of the current sound player while it lives and
// writes down every sound asked for, in order, instead of playing it.
#pragma once

#include "platform/SoundPlayer.h"

#include <string>
#include <vector>

class CSoundRecorder : public CSoundPlayer {
public:
    enum class Kind { File, WaveResource, Alias };
    struct Request {
        Kind kind;
        std::string name;  // the file name, the alias, or the resource number as text
        bool operator==(const Request&) const = default;
    };

    CSoundRecorder();
    ~CSoundRecorder() override;
    CSoundRecorder(const CSoundRecorder&) = delete;
    CSoundRecorder& operator=(const CSoundRecorder&) = delete;

    void PlayFile(const std::string& fileName) override;
    void PlayWaveResource(int id) override;
    void PlayAlias(const std::string& alias) override;

    const std::vector<Request>& Requests() const { return m_requests; }

private:
    std::vector<Request> m_requests;
    CSoundPlayer* m_previous;
};
