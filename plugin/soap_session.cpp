#include "plugin/soap_session.h"

#include <stdsoap2.h>

#include <new>

#include "sysutils/platform/platform.h"

namespace {

constexpr int kTimeOutSeconds = 15;

// The time-out above starts anew with every byte. These two end an answer that trickles or pours in
// for ever, which would otherwise stop the polling or use up the host's memory.
constexpr int kWholeAnswerSeconds = 30;
constexpr int kWholeAnswerBytes = 64 << 20;

// Left to itself, the runtime takes an empty host for the process's standard input and output.
int Connect(soap* context, const char* endpoint, const char* host, int port) {
  context->socket = context->fopen(context, endpoint, host, port);
  if (context->error || soap_valid_socket(context->socket)) return context->error;
  return SOAP_TCP_ERROR;
}

}  // namespace

SoapSession::SoapSession() : m_soap(soap_new()) {  // soap_new also does soap_init.
  if (!m_soap) throw std::bad_alloc();
  soap_set_mode(m_soap, SOAP_C_UTFSTRING);
  m_soap->connect_timeout = m_soap->send_timeout = m_soap->recv_timeout = kTimeOutSeconds;
  m_soap->transfer_timeout = kWholeAnswerSeconds;
  m_soap->recv_maxlength = kWholeAnswerBytes;
  m_soap->socket_flags = SysUtils::kQuietSendFlags;
  m_soap->fconnect = Connect;
}

SoapSession::~SoapSession() {
  soap_destroy(m_soap);
  soap_end(m_soap);
  soap_free(m_soap);
}
