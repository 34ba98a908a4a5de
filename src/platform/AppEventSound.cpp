#include "platform/AppEventSound.h"

#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"

namespace {

constexpr int kEventChimeResource = 149;
// The longest sound file name a scheme entry may hold, with its ending zero.
constexpr size_t kMaxSchemeValueBytes = 260;

std::string SchemeKey(const std::string& eventName)
{
    return "AppEvents\\Schemes\\Apps\\Zelmar\\" + eventName + "\\.current";
}

} // namespace

void PlayAppEventSound(const std::string& eventName, const std::string& fallbackAlias)
{
    const CSettingsStore store = CSettingsStore::FromEnvironment();
    const std::string key = SchemeKey(eventName);
    CSoundPlayer& player = CSoundPlayer::Current();
    if (store.KeyExists(CSettingsStore::Hive::User, key) != CSettingsStore::kSuccess) {
        player.PlayWaveResource(kEventChimeResource);
        return;
    }
    CSettingValue value = CSettingValue::String({});
    const int result = store.ReadValue(CSettingsStore::Hive::User, key, {}, value);
    // A key without a default value reads as empty text, as the registry gives it.
    if (result == CSettingsStore::kNotFound)
        value = CSettingValue::String({});
    else if (result != CSettingsStore::kSuccess || !value.IsString() ||
             value.GetString().size() >= kMaxSchemeValueBytes)
        return;
    if (value.GetString().empty())
        player.PlayAlias(fallbackAlias);
    else
        player.PlayFile(value.GetString());
}
