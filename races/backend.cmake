# The web backend client, its operations, identity and upload queue (backend/).
