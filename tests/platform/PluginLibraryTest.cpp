/*
 * Loads plug-ins through CPluginLibrary and checks what it gives back: the address of an entry
 * point, null, or a refusal with a reason. One test calls the sample wizard for real, two try
 * paths that must fail, and the last changes permissions and owners around a copied plug-in. A
 * function pointer is of use only between Load and Unload, so each test keeps that order.
 */
#include "platform/PluginLibrary.h"

#include "platform/DeviceWizardPlugin.h"

#include <QTemporaryDir>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The macro has to expand to the path of a built sample plug-in, suffix included, because the
// tests load, copy and cut this very path.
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
    // A fatal check, since entry and result mean something only after the wizard has reported a
    // choice.
    ASSERT_EQ(doWizard(nullptr, kDeviceWizardMode, &entry, result, sizeof result), kDeviceWizardChosen);
    EXPECT_STREQ(entry.name, "Sample 10A");
    EXPECT_STREQ(entry.deviceFile, "Sample\\S10");
    EXPECT_EQ(entry.identifier, 10);
    EXPECT_STREQ(result, "Sample\\Family\\Sample fuses");
    // A mode other than kDeviceWizardMode is answered with 0 instead of a choice.
    EXPECT_EQ(doWizard(nullptr, 0, &entry, result, sizeof result), 0);

    EXPECT_EQ(library.ResolveAddress("NoSuchFunction"), nullptr);
    library.Unload();
    EXPECT_FALSE(library.IsLoaded());
    // The same name resolved before Unload, so doWizard must not be called from here on.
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
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // looks at it.
    std::ofstream(fake) << "not a library";
    CPluginLibrary library;
    EXPECT_FALSE(library.Load(fake));
    EXPECT_FALSE(library.GetErrorString().empty());
    EXPECT_EQ(library.ResolveAddress(kDeviceWizardEntryPoint), nullptr);
}

// Loading runs a plug-in's code, so one that another user could have changed
// is refused before it is loaded.
TEST(PluginLibrary, APluginOthersCouldChangeIsRefused)
{
    namespace fs = std::filesystem;
    QTemporaryDir temp;
    const fs::path folder = fs::path(temp.path().toStdString()) / "Maker" / "Pickwend";
    fs::create_directories(folder);
    const fs::path plugin = folder / "wizard.so";
    fs::copy_file(kSampleWizard, plugin);
    // The copy takes over the permissions of its source, which may let a group write. Setting them
    // to the owner alone gives a known start.
    fs::permissions(plugin, fs::perms::owner_all);
    CPluginLibrary library;
    // This load must succeed, or the refusals below would not prove that the added permission
    // caused them.
    ASSERT_TRUE(library.Load(plugin.string())) << library.GetErrorString();
    library.Unload();

    // A folder counts as much as the file: whoever may write to it can put another file in the
    // plug-in's place. The last row shows that the check climbs above the nearest folder.
    const std::pair<fs::path, fs::perms> writableByOthers[] = {
        {plugin, fs::perms::group_write}, {plugin, fs::perms::others_write}, {folder, fs::perms::others_write},
        {folder.parent_path(), fs::perms::group_write}};
    for (const auto& [path, permission] : writableByOthers) {
        fs::permissions(path, permission, fs::perm_options::add);
        EXPECT_EQ(CPluginLibrary::FindUnsafeOwnership(plugin.string()), path.string());
        EXPECT_FALSE(library.Load(plugin.string())) << path;
        EXPECT_NE(library.GetErrorString().find(path.string()), std::string::npos);
        // Taken back in each round so that just one path is at fault at a time and the expected
        // name is unambiguous.
        fs::permissions(path, permission, fs::perm_options::remove);
    }
    const fs::path link = fs::path(temp.path().toStdString()) / "link.so";
    fs::create_symlink(plugin, link);
    // The link itself lies in an unchanged folder, so only following it to the plug-in can name
    // this one.
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    EXPECT_EQ(CPluginLibrary::FindUnsafeOwnership(link.string()), folder.string()) << "the file a link leads to";
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::remove);

    // Only root can give a file away, so the owner check is left out for other users.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(plugin.c_str(), 65534, 65534), 0);
        EXPECT_EQ(CPluginLibrary::FindUnsafeOwnership(plugin.string()), plugin.string()) << "owned by another user";
    }
}
