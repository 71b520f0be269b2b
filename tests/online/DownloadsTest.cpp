/*
 * Downloads files from three local servers standing for the base address and its two mirrors, and
 * checks what is reported, requested and saved. A fetch waits until its requests are finished and
 * returns the single report that the receiver heard. Replies are scripted for each server
 * beforehand, and a server without a script counts as one that fails, so the download moves on to
 * the next.
 */
#include <gmock/gmock.h>

#include "core/services/GlobalSettingManager.h"
#include "engine/system/Files.h"
#include "online/NetworkServer.h"
#include "online/Receiver.h"
#include "online/ServerAddresses.h"
#include "support/Folders.h"
#include "support/HttpServer.h"
#include "support/Zip.h"

using support::HttpServer;
using testing::ElementsAre;
using Delivery = support::HttpReply::Delivery;
namespace files = engine::files;

namespace {

class Downloads : public testing::Test {
 protected:
  Downloads() {
    // The base address has a path and a closing slash and the mirrors have neither, so the
    // requested paths show how each is joined.
    ServerAddresses::set({server.url() + "/v1/", mirrorA.url(), mirrorB.url()});
    GlobalSettingManager::getInstance()->SetHDRes();
    GlobalSettingManager::getInstance()->SetImageResPath();
  }

  std::string fetch(const std::string& path, bool isArchive = false) {
    NetworkServer::FetchImageData(42, path, folder.path() + path, isArchive, &receiver, true, isArchive, nullptr);
    support::finishRequests();
    EXPECT_EQ(receiver.heard.size(), 1);
    // Taking the reports out leaves the receiver empty, so a test can fetch again and still expect
    // exactly one.
    return std::exchange(receiver.heard, {}).at(0);
  }

  std::optional<std::string> saved(const std::string& path) const { return files::read(folder.path() + path); }

  HttpServer server, mirrorA, mirrorB;
  const support::TemporaryFolder folder;
  Receiver receiver;
};

TEST_F(Downloads, AFailingDownloadIsTriedTwiceThenTwiceAtMirrorAThenThriceAtMirrorB) {
  // The servers fail in different ways: no script, a dropped connection and a body that breaks
  // off. The last must not leave half a picture behind.
  mirrorA.script({{.delivery = Delivery::kHangUp}});
  mirrorB.script({{.body = "a picture", .delivery = Delivery::kCutOff}});

  EXPECT_EQ(fetch("data/1.jpg"), "abandoned, status 0");

  EXPECT_THAT(server.paths(), ElementsAre("/v1/data/1.jpg", "/v1/data/1.jpg"));
  EXPECT_THAT(mirrorA.paths(), ElementsAre("/data/1.jpg", "/data/1.jpg"));
  EXPECT_THAT(mirrorB.paths(), ElementsAre("/data/1.jpg", "/data/1.jpg", "/data/1.jpg"));
  EXPECT_EQ(saved("data/1.jpg"), std::nullopt);
}

TEST_F(Downloads, APictureIsSavedFromTheFirstServerThatHasIt) {
  mirrorA.script({{.body = "a picture"}});

  EXPECT_EQ(fetch("data/lakes/1.jpg"), "status 1, saved");

  EXPECT_EQ(saved("data/lakes/1.jpg"), "a picture");
  const FetchImageOp& download = *FetchImageOp::from(receiver.keptOperation.get());
  // The kept operation names the mirror that delivered, while strImageFetchURL stays the relative
  // path that was asked for.
  EXPECT_EQ(download.GetURL(), mirrorA.url() + "/data/lakes/1.jpg");
  EXPECT_EQ(std::tie(download.nId, download.strImageFetchURL, download.bFlag),
            std::tuple(42, "data/lakes/1.jpg", true));
  EXPECT_THAT(mirrorB.paths(), ElementsAre());
}

TEST_F(Downloads, AnArchiveComesFromTheResolutionFolderAndIsUnpackedWhereItWasSaved) {
  server.script({{.body = support::zipOf({{"1.jpg", "small"}})}});

  EXPECT_EQ(fetch("data/lakes/lakes.zip", true), "status 1, saved");
  EXPECT_EQ(fetch("top.zip", true), "status 1, saved");

  // The resolution folder goes between the archive's folder and its name. An archive without a
  // folder is requested without it.
  EXPECT_THAT(server.paths(), ElementsAre("/v1/data/lakes/hd/lakes.zip", "/v1/top.zip"));
  EXPECT_EQ(saved("data/lakes/1.jpg"), "small");
  // The archive itself is removed once it is unpacked.
  EXPECT_EQ(saved("data/lakes/lakes.zip"), std::nullopt);
}

TEST_F(Downloads, WhatIsNotOnTheDeviceIsNeverReportedAsSaved) {
  server.script({{.status = 400, .body = "no"}, {.status = 403, .body = "no"}, {.body = ""}, {.body = "a picture"}});
  EXPECT_EQ(fetch("file"), "status 2");
  EXPECT_EQ(fetch("file"), "abandoned, status 0");
  // An empty body arrives properly but cannot be unpacked, so the status is 1 without "saved".
  EXPECT_EQ(fetch("file", true), "status 1");
  EXPECT_EQ(saved("file"), std::nullopt);

  // A plain file now has the name that the next download needs for its folder, so the picture
  // arrives but cannot be stored.
  files::write(folder.path() + "file", "in the folder's way");
  EXPECT_EQ(fetch("file/1.jpg"), "status 1");
}

}  // namespace
