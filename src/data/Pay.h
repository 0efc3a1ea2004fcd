#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

// A price or a pay-back: amounts by id, in the order they were listed. Besides the two currencies, an entry under a
// tower's code names the level that tower must have reached. An empty price means there is nothing more to buy.
class Pay {
public:
    static constexpr int CoinId = 999;
    static constexpr int ElectricId = 998;

    using Entry = std::pair<int, int>;

    Pay() = default;
    Pay(std::initializer_list<Entry> listed) : entries(listed) {}

    bool Contains(int id) const { return Find(id) != nullptr; }
    // 0 for an id that is not listed.
    int Amount(int id) const;
    int Coins() const { return Amount(CoinId); }
    int Electric() const { return Amount(ElectricId); }
    // The levels that the room's door and its best generator must have; 0 or less asks for nothing.
    int DoorLevel() const;
    int GeneratorLevel() const;

    bool empty() const { return entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    bool operator==(const Pay&) const = default;

private:
    const Entry* Find(int id) const;

    std::vector<Entry> entries;
};

}  // namespace game
