#include "app/PluginDeviceWizard.h"

#include "library/FamilyEntry.h"

#include <QLibraryInfo>
#include <gtest/gtest.h>

namespace {

TEST(PluginDeviceWizard, CallsThePlugInAndTakesItsChoice)
{
    std::unique_ptr<CDeviceWizard> wizard = CPluginDeviceWizard::Load(SELVANE_SAMPLE_WIZARD);
    ASSERT_TRUE(wizard);
    CFamilyEntry entry;
    std::string result;
    EXPECT_EQ(wizard->DoWizard(CDeviceWizard::kModeChooseDevice, entry, result), CDeviceWizard::kDeviceChosen);
    EXPECT_EQ(entry.m_strName, "Sample 10A");
    EXPECT_EQ(entry.m_strDeviceFile, "Sample\\S10");
    EXPECT_EQ(entry.m_strControlFile, "");
    EXPECT_EQ(entry.m_nId, 10);
    EXPECT_EQ(result, "Sample\\Family\\Sample fuses");
}

TEST(PluginDeviceWizard, NoWizardWithoutAPlugInOrItsEntryPoint)
{
    EXPECT_FALSE(CPluginDeviceWizard::Load("/nonexistent/Pickwend/wizard.so"));
    // A library that loads but is no wizard.
    const QString qtCore = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
    CPluginLibrary library;
    ASSERT_TRUE(library.Load(qtCore.toStdString()));
    EXPECT_FALSE(CPluginDeviceWizard::Load(qtCore.toStdString()));
}

} // namespace
