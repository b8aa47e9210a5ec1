#pragma once
// The project's repository on the web, written once: its own page, its issues and its releases are
// spelt from it. A literal, so that a caption written as one string can name it too. Pure.
#define ORVELLE_REPOSITORY "https://github.com/orvelle/orvelle"
