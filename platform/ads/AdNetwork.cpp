/*
 * Holds the one network instance with its live settings and forwards the static calls to it.
 * Install creates the instance and hooks a frame service that feeds it the unscaled time;
 * Uninstall unhooks that, stops the worker and destroys the instance. With no instance, queries
 * and actions return false or do nothing, while impl throws.
 */
#include "platform/ads/AdNetwork.h"

#include <stdexcept>

#include "platform/ads/AdNetworkImpl.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace bt {

namespace {
std::unique_ptr<AdNetworkImpl> network;
AdNetworkSettings liveSettings;
Engine::FrameServiceId pumpService = 0;
}  // namespace

void AdNetwork::Install(const AdNetworkSettings& settings) {
    if (network) throw std::logic_error("the ad network is already installed");
    Engine& engine = Engine::Current();
    // These stay readable after Uninstall, until the next Install overwrites them.
    liveSettings = settings;
    network = std::make_unique<AdNetworkImpl>();
    pumpService = engine.AddFrameService([] { Pump(Time::unscaledTime); });
}

void AdNetwork::Uninstall() {
    if (!network) return;
    // The engine may already be gone by now, and then there is no frame service to remove.
    if (Engine::HasCurrent()) Engine::Current().RemoveFrameService(pumpService);
    // The worker goes first: until it has stopped, it may still be reading `network`.
    network->Stop();
    network.reset();
}

bool AdNetwork::installed() {
    return network != nullptr;
}

AdNetworkSettings& AdNetwork::settings() {
    return liveSettings;
}

void AdNetwork::RunOnMainThread(std::function<void()> work) {
    if (network) network->Post(std::move(work));
}

void AdNetwork::Pump(double unscaledNow) {
    if (network) network->Pump(unscaledNow);
}

bool AdNetwork::adOnScreen() {
    return network && network->fullScreenShowing();
}

bool AdNetwork::rewardOnScreen() {
    return network && network->fullScreenCanPay();
}

bool AdNetwork::RewardOnScreen() {
    return network && network->RewardFullScreen();
}

bool AdNetwork::CloseOnScreen() {
    return network && network->CloseFullScreen();
}

AdNetworkImpl& AdNetwork::impl() {
    if (!network) throw std::logic_error("the ad network is not installed");
    return *network;
}

}  // namespace bt
