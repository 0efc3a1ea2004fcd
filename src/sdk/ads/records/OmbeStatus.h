/*
 * Names the integer codes so that callers need not compare bare numbers; QuvEvent carries such a
 * code as a plain int.
 */
#pragma once

namespace game {

// The status codes that the ad network reports through the plug-in.
struct OmbeStatus {
    static constexpr int STATUS_SERVER_DOWN = -1;
    static constexpr int STATUS_OK = 0;
    // Shares its value with STATUS_OK, so a switch cannot have a case for both. A QuvEvent also
    // starts at 0 and therefore reads as a success until its code is set.
    static constexpr int STATUS_INIT_SUCCESS = 0;
    static constexpr int STATUS_ERROR = 1;
    static constexpr int STATUS_NETWORK_ERROR = 1001;
    static constexpr int STATUS_NO_INIT = 1003;
    static constexpr int STATUS_INITING = 1004;
    static constexpr int STATUS_INIT_FAILED = 1005;
    static constexpr int STATUS_INNER_ERROR = 1010;
    static constexpr int STATUS_AD_PLACEMENT_ID_ILLEGAL = 2001;
    static constexpr int STATUS_AD_NOT_EXIST = 2002;
    static constexpr int STATUS_TRACKER_LINK_ILLEGAL = 2003;
    static constexpr int STATUS_MAX_REDIRECT_EXCEED = 2004;
    static constexpr int STATUS_GET_AD_FAILED = 2005;
    static constexpr int STATUS_AD_PLAY_ERROR = 2006;
    static constexpr int STATUS_AD_NO_ADAPTER = 2007;
    static constexpr int STATUS_AD_PLACEMENT_NOT_AVAILABLE = 2008;
    static constexpr int STATUS_AD_PLACEMENT_CAPPING_OVER = 2009;
    // Success is not limited to 0: 2011, 2021, 2031 and 2041 are named as successes too, so a test
    // for non-zero would count them as failures.
    static constexpr int STATUS_AD_ALREADY_INSTALLED_AND_OPEN_SUCCESS = 2011;
    static constexpr int STATUS_AD_ALREADY_INSTALLED_AND_OPEN_FAILED = 2012;
    static constexpr int STATUS_AD_LINK_OPEN_SUCCESS = 2021;
    static constexpr int STATUS_AD_LINK_OPEN_FAILED = 2022;
    static constexpr int STATUS_AD_OPEN_SUCCESS = 2031;
    static constexpr int STATUS_AD_OPEN_FAILED = 2032;
    static constexpr int STATUS_AD_INSTALL_SUCCESS = 2041;
    static constexpr int STATUS_GOOGLE_PLAY_NOT_AVAILABLE = 2051;
    static constexpr int STATUS_PERMISSION_DENY = 3001;
    static constexpr int STATUS_PERMISSION_DENY_FOREVER = 3002;
};

}  // namespace game
