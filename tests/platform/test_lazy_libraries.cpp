// The HTTP client and the sounds are loaded at their first use, not at start, and a library that
// cannot be loaded ends that use alone with the loader's own message.
#include "platform/media/mci.h"
#include "platform/net/http.h"
#include "platform/win/library.h"
#include "tests/support/http_server.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

bool Loaded(const char* soname)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(LazyLibraries, TheFirstRequestLoadsLibcurlAndIsAnsweredAsBefore)
{
    EXPECT_FALSE(Loaded("libcurl.so.4"));
    EXPECT_FALSE(Loaded("libatlashttp.so"));
    testsupport::LocalHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.Serve("/a.txt", "first");
    net::SetTimeouts({2000, 1000});
    net::Request request;
    request.url = server.Url("/a.txt");
    const net::Response response = net::Get(request);
    net::ResetTimeouts();
    EXPECT_EQ(response.outcome, net::Outcome::Ok);
    EXPECT_EQ(response.body, "first");
    EXPECT_TRUE(Loaded("libcurl.so.4"));
}

TEST(LazyLibraries, TheFirstSoundOpenedLoadsQtMultimediaAndSoundsFailAsBefore)
{
    EXPECT_FALSE(Loaded("libQt6Multimedia.so.6"));
    // A real OPEN, outside the test mode that keeps the sound layer untouched.
    const QByteArray testEnv = qgetenv("ATLAS_TEST");
    qunsetenv("ATLAS_TEST");
    media::testing::SetTestMode(false);
    const QString wav = QStringLiteral(ATLAS_SOURCE_DIR "/data/WMOD2.WAV");
    // Without an audio output here, the hardware error; with one, the sound opens.
    const vb::Long result = media::mciSendStringA("OPEN " + wav + " ALIAS lazy");
    EXPECT_TRUE(result == 0 || result == media::MCIERR_HARDWARE) << result;
    EXPECT_TRUE(Loaded("libQt6Multimedia.so.6"));
    media::mciSendStringA("CLOSE ALL");
    qputenv("ATLAS_TEST", testEnv);
}

TEST(LazyLibraries, AMissingLibraryGivesNoEntryAndTheLoadersMessageOnce)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(win::OwnLibraryEntry("libatlasmissing.so", "entry"), nullptr);
    EXPECT_EQ(win::OwnLibraryEntry("libatlasmissing.so", "entry"), nullptr);
    const std::string text = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("error while loading shared libraries: "), std::string::npos) << text;
    EXPECT_NE(text.find("libatlasmissing.so"), std::string::npos) << text;
    EXPECT_EQ(text.find("libatlasmissing.so"), text.rfind("libatlasmissing.so")) << text;
}

TEST(LazyLibraries, AnEntryTheLibraryLacksIsNone)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(win::OwnLibraryEntry("libatlashttp.so", "no_such_entry"), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no_such_entry"), std::string::npos);
    EXPECT_NE(win::OwnLibraryEntry("libatlashttp.so", "atlas_http_perform"), nullptr);
}

}  // namespace
