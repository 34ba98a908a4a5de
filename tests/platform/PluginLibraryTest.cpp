#include "platform/PluginLibrary.h"

#include "platform/DeviceWizardPlugin.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

const std::string kSampleWizard = SELVANE_SAMPLE_WIZARD;

} // namespace

TEST(PluginLibrary, CallsTheWizardEntryPointOfARealPlugin)
{
    CPluginLibrary library;
    ASSERT_TRUE(library.Load(kSampleWizard)) << library.GetErrorString();
    auto doWizard = library.Resolve<SelvaneDoWizard>(kDeviceWizardEntryPoint);
    ASSERT_NE(doWizard, nullptr);

    SelvaneWizardEntry entry{};
    char result[SELVANE_WIZARD_TEXT_SIZE] = {};
    ASSERT_EQ(doWizard(nullptr, kDeviceWizardMode, &entry, result, sizeof result), kDeviceWizardChosen);
    EXPECT_STREQ(entry.name, "Sample 10A");
    EXPECT_STREQ(entry.deviceFile, "Sample\\S10");
    EXPECT_EQ(entry.identifier, 10);
    EXPECT_STREQ(result, "Sample\\Family\\Sample fuses");
    EXPECT_EQ(doWizard(nullptr, 0, &entry, result, sizeof result), 0);

    EXPECT_EQ(library.ResolveAddress("NoSuchFunction"), nullptr);
    library.Unload();
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_EQ(library.ResolveAddress(kDeviceWizardEntryPoint), nullptr);
}

TEST(PluginLibrary, LoadsOnlyTheFileNamed)
{
    // QLibrary would find "x.so" for "x"; a plug-in must be where it was looked for.
    std::string withoutSuffix = kSampleWizard.substr(0, kSampleWizard.rfind('.'));
    CPluginLibrary library;
    EXPECT_FALSE(library.Load(withoutSuffix));
    EXPECT_NE(library.GetErrorString().find(withoutSuffix), std::string::npos);
    EXPECT_FALSE(library.IsLoaded());
}

TEST(PluginLibrary, AFileThatIsNoLibraryFailsWithAReason)
{
    QTemporaryDir folder;
    std::string fake = folder.path().toStdString() + "/wizard.dll";
    std::ofstream(fake) << "not a library";
    CPluginLibrary library;
    EXPECT_FALSE(library.Load(fake));
    EXPECT_FALSE(library.GetErrorString().empty());
    EXPECT_EQ(library.ResolveAddress(kDeviceWizardEntryPoint), nullptr);
}
