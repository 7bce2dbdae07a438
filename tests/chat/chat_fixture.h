#pragma once

// A state on virtual time with secrets in memory, and the program's model
// client pointed at loopback fakes.

#include "chat/provider_model_client.h"
#include "state/app_state.h"
#include "state/keychain_store.h"

#include "platform/http_client.h"
#include "support/memory_keychain.h"
#include "platform/memory_settings_store.h"
#include "platform/virtual_time.h"

#include <memory>

struct ChatFixture
{
    explicit ChatFixture(const QHash<QString, QString> &secrets = {})
    {
        keychain = memoryKeychain(secrets);
        AppState::Dependencies deps;
        deps.settings = &settings;
        deps.clock = &time;
        deps.scheduler = &time;
        deps.secrets = keychain.get();
        deps.statusLineInstalled = [] { return false; };
        state = AppState::create(deps);
        http.setLogFile(QString());
        state->setModelLister(&client);
    }

    MemorySettingsStore settings;
    VirtualTime time;
    std::unique_ptr<KeychainStore> keychain;
    std::unique_ptr<AppState> state;
    HttpClient http;
    ProviderModelClient client{http};
};
