#include "support/SupportAddresses.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Without settings the program sends nobody to a domain someone else may own.
TEST(SupportAddressesTest, TheBuiltInAddressesLieInTheReservedDomain)
{
    const CSupportAddresses addresses = CSupportAddresses::Read(nullptr);
    for (const std::string& page : {addresses.page, addresses.site}) {
        const QUrl url(QString::fromStdString(page));
        EXPECT_EQ(url.scheme(), "https") << page;
        EXPECT_TRUE(url.host().endsWith(".example")) << page;
    }
    EXPECT_TRUE(QString::fromStdString(addresses.mail).endsWith(".example")) << addresses.mail;
    EXPECT_EQ(addresses.page, addresses.site + "members.htm") << "the support page lies below the site";
}

} // namespace
