-- Demo approver: the login SUPERVISOR (upper case, as the approval login sends user names), who
-- may print second copies (vorta_rh.funcionario). Its password is a deployment setting: the
-- environment variable PESAGEM_APROVADOR_SENHA, or the psql variable senha_aprovador. Without
-- one no role is made. The role only logs in; it holds no rights of its own.

\getenv senha_aprovador PESAGEM_APROVADOR_SENHA
\if :{?senha_aprovador}
SELECT length(:'senha_aprovador') > 0 AS tem_senha_aprovador \gset
\else
SELECT false AS tem_senha_aprovador \gset
\endif

\if :tem_senha_aprovador
SELECT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'SUPERVISOR') AS criar_aprovador \gset
\if :criar_aprovador
CREATE ROLE "SUPERVISOR" LOGIN;
\endif
ALTER ROLE "SUPERVISOR" PASSWORD :'senha_aprovador';
\endif
