/*
 * Carries one video's details from the plug-in to the reward events: the listener has the record
 * built from the plug-in's object, and OnLoadSuccess passes it on as an optional. Setters move
 * their text in and getters return references, which last no longer than the record.
 */
#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// A loaded video. The plug-in gives the sizes and the time as text too.
struct OmbeVideo : AdBase {
    std::string placementId;
    std::string title;
    std::string iconImg;
    // The four sizes and videoTime stay as text, so code that calculates with them must parse them
    // first and cope with an empty string, which is what they hold until set.
    std::string iconWidth;
    std::string iconHeight;
    std::string linkUrl;
    std::string videoUrl;
    std::string videoTime;
    std::string videoWidth;
    std::string videoHeight;
    std::string localCacheUrl;

    const std::string& getPlacementId() const { return placementId; }
    void setPlacementId(std::string value) { placementId = std::move(value); }
    const std::string& getTitle() const { return title; }
    void setTitle(std::string value) { title = std::move(value); }
    const std::string& getIconImg() const { return iconImg; }
    void setIconImg(std::string value) { iconImg = std::move(value); }
    const std::string& getIconWidth() const { return iconWidth; }
    void setIconWidth(std::string value) { iconWidth = std::move(value); }
    const std::string& getIconHeight() const { return iconHeight; }
    void setIconHeight(std::string value) { iconHeight = std::move(value); }
    const std::string& getLinkUrl() const { return linkUrl; }
    void setLinkUrl(std::string value) { linkUrl = std::move(value); }
    const std::string& getVideoUrl() const { return videoUrl; }
    void setVideoUrl(std::string value) { videoUrl = std::move(value); }
    const std::string& getVideoTime() const { return videoTime; }
    void setVideoTime(std::string value) { videoTime = std::move(value); }
    const std::string& getVideoWidth() const { return videoWidth; }
    void setVideoWidth(std::string value) { videoWidth = std::move(value); }
    const std::string& getVideoHeight() const { return videoHeight; }
    void setVideoHeight(std::string value) { videoHeight = std::move(value); }
    const std::string& getLocalCacheUrl() const { return localCacheUrl; }
    void setLocalCacheUrl(std::string value) { localCacheUrl = std::move(value); }

    // Omits localCacheUrl and adId, so a log line cannot show whether a local copy was recorded.
    std::string toString() const;
};

}  // namespace game
