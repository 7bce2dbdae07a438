#pragma once

// The pollers of the services whose cards show a list: Vercel, Resend,
// Stripe, Cal.com and Notion. Endpoints (each service's public REST API):
//   Vercel   GET  https://api.vercel.com/v6/deployments?limit=5         Bearer "vercel-token"
//   Resend   GET  https://api.resend.com/emails?limit=20                Bearer "resend-api-key"
//   Stripe   GET  https://api.stripe.com/v1/balance, /v1/charges?limit=3 Bearer "stripe-api-key"
//   Cal.com  GET  https://api.cal.com/v2/bookings?status=upcoming        Bearer "calcom-api-key"
//   Notion   POST https://api.notion.com/v1/search (pages, last edited)  Bearer "notion-api-key"
// Every poll runs once a minute after a random start offset.

#include "integrations/poller.h"

#include "state/integration_records.h"

#include <QSet>

class VercelPoller : public Poller
{
public:
    explicit VercelPoller(Dependencies deps = {});
    static VercelPoller &shared();
    static QList<VercelDeployment> parse(const QByteArray &body);

protected:
    void poll(std::function<void()> done) override;

private:
    void handle(const QList<VercelDeployment> &deployments);
    std::optional<QString> m_lastAnnounced;
    bool m_baselined = false;
};

class ResendPoller : public Poller
{
public:
    explicit ResendPoller(Dependencies deps = {});
    static ResendPoller &shared();

protected:
    void poll(std::function<void()> done) override;
};

class StripePoller : public Poller
{
public:
    static constexpr qint64 displayDelayMs = 500;

    explicit StripePoller(Dependencies deps = {});
    static StripePoller &shared();

protected:
    void poll(std::function<void()> done) override;

private:
    void store(std::optional<std::pair<qint64, QString>> balance,
               std::optional<QList<StripePayment>> payments);
    bool m_listStored = false;
};

class CalcomPoller : public Poller
{
public:
    explicit CalcomPoller(Dependencies deps = {});
    static CalcomPoller &shared();

protected:
    void poll(std::function<void()> done) override;
};

class NotionPoller : public Poller
{
public:
    explicit NotionPoller(Dependencies deps = {});
    static NotionPoller &shared();

protected:
    void poll(std::function<void()> done) override;
};
