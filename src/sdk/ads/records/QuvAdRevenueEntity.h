/*
 * Collects the details of one paid event so that they can travel together and be logged with
 * ToString. The setters store what they are given without checks, and no field is derived from
 * another, so whoever fills the record must keep the fields consistent.
 */
#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// One paid ad event: where it was shown, which network served it and what it earned.
struct QuvAdRevenueEntity : AdBase {
    std::string placementId;
    std::string source;
    std::string adNetwork;
    std::string sourceId;
    std::string adNetworkUnitId;
    std::string adFormat;
    std::string precisionType;
    // Says what unit revenue is in; amounts in different currencies must not be added together.
    std::string currency;
    // Zero until set, which cannot be told from an event that earned nothing. As a double it can
    // pick up small rounding errors when many amounts are summed.
    double revenue = 0;

    const std::string& getPlacementId() const { return placementId; }
    void setPlacementId(std::string value) { placementId = std::move(value); }
    const std::string& getSource() const { return source; }
    void setSource(std::string value) { source = std::move(value); }
    const std::string& getAdNetwork() const { return adNetwork; }
    void setAdNetwork(std::string value) { adNetwork = std::move(value); }
    const std::string& getSourceId() const { return sourceId; }
    void setSourceId(std::string value) { sourceId = std::move(value); }
    const std::string& getAdNetwrokUnitId() const { return adNetworkUnitId; }
    void setAdNetworkUnitId(std::string value) { adNetworkUnitId = std::move(value); }
    const std::string& getAdFormat() const { return adFormat; }
    void setAdFormat(std::string value) { adFormat = std::move(value); }
    const std::string& getPrecisionType() const { return precisionType; }
    void setPrecisionType(std::string value) { precisionType = std::move(value); }
    const std::string& getCurrency() const { return currency; }
    void setCurrency(std::string value) { currency = std::move(value); }
    double getRevenue() const { return revenue; }
    void setRevenue(double value) { revenue = value; }

    std::string ToString() const;
};

}  // namespace game
