/*
 * Holds what a native ad displays as plain values, with nothing checked on the way in. Setters
 * take their text by value and move it into place, so a caller that gives up its string avoids a
 * copy. Getters for text return references into the record, which must outlive them and whose
 * later changes they show.
 */
#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// The content of a native ad.
struct OmbeNative : AdBase {
    std::string placementId;
    std::string title;
    std::string imageUrl;
    std::string linkUrl;
    std::string iconUrl;
    std::string desc;
    // Zero until set, so an unrated ad and one rated zero look alike.
    float rating = 0;

    const std::string& getPlacementId() const { return placementId; }
    void setPlacementId(std::string value) { placementId = std::move(value); }
    const std::string& getTitle() const { return title; }
    void setTitle(std::string value) { title = std::move(value); }
    const std::string& getImageUrl() const { return imageUrl; }
    void setImageUrl(std::string value) { imageUrl = std::move(value); }
    const std::string& getLinkUrl() const { return linkUrl; }
    void setLinkUrl(std::string value) { linkUrl = std::move(value); }
    const std::string& getIconUrl() const { return iconUrl; }
    void setIconUrl(std::string value) { iconUrl = std::move(value); }
    const std::string& getDesc() const { return desc; }
    void setDesc(std::string value) { desc = std::move(value); }
    float getRating() const { return rating; }
    void setRating(float value) { rating = value; }

    std::string toString() const;
};

}  // namespace game
