/*
 * Carries out each secret-store call as one QtKeychain job on the caller's stack. finished() runs
 * the job to its end and turns the job's error into Ok, NotFound or Unavailable. read then takes
 * the secret text only when the answer is Ok, and remove reports a missing entry as Ok.
 */
#include "platform/QtSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace ves {

namespace {

// Runs a job to its end and gives its answer (a read's secret is for the caller to take).
SecretStore::Answer finished(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself. With the insecure
    // fallback off, a secret never lands in a plain file.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop wait;
    // The connection is made before start(), so the job's finish cannot slip past the loop.
    QObject::connect(&job, &QKeychain::Job::finished, &wait, &QEventLoop::quit);
    job.start();
    // User input is held back while waiting, so no click or key can start another action in the
    // middle of the call.
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    SecretStore::Answer answer;
    switch (job.error()) {
    case QKeychain::NoError:
        answer.status = SecretStore::Status::Ok;
        break;
    case QKeychain::EntryNotFound:
        answer.status = SecretStore::Status::NotFound;
        break;
    // Any other error, such as a missing Secret Service, is Unavailable and carries the store's
    // own text.
    default:
        answer.status = SecretStore::Status::Unavailable;
        answer.error = job.errorString();
        break;
    }
    return answer;
}

} // namespace

QtSecretStore::QtSecretStore(const QString& service)
    : m_service(service)
{}

SecretStore::Answer QtSecretStore::read(const QString& key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    Answer answer = finished(job);
    if (answer.status == Status::Ok)
        answer.secret = job.textData();
    return answer;
}

SecretStore::Answer QtSecretStore::write(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    return finished(job);
}

SecretStore::Answer QtSecretStore::remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    Answer answer = finished(job);
    // Removing a secret that is not there counts as success.
    if (answer.status == Status::NotFound)
        answer.status = Status::Ok;
    return answer;
}

} // namespace ves
