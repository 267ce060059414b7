#pragma once
// The development store key pair's private half (PEM). Only the simulated store signs with it:
// its Google Play receipts then verify against the development settings' GooglePublicKey, the
// pair's public half, so a purchase in a development build (./play) goes through the whole
// receipt check and is credited. Release settings carry the real store's public key, which
// refuses every receipt signed with this one. Never a key of a real store.
namespace game {

extern const char* const kDevelopmentStoreKeyPem;

}  // namespace game
